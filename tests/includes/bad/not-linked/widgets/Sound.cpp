#include "widgets/Picture.h"
#include "media/Audio.h"
