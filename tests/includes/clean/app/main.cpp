#include "screens/Intro.h"
#include <widgets/Picture.h>
#include <base/Name.h>
