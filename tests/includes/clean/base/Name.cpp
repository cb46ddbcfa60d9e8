#include "Name.h"
