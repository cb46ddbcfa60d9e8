#pragma once
#include "widgets/Picture.h"
