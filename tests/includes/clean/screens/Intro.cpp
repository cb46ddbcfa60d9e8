#include "screens/Intro.h"
#include "media/Audio.h"
#  include <rules/Turn.h>
