#include "screens/Intro.h"
#include <media/Audio.h>
