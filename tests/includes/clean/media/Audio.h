#pragma once
#include <rules/Turn.h>
#include <SDL2/SDL_mixer.h>
