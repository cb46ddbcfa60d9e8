#include "media/Audio.h"
#include "base/Name.h"
