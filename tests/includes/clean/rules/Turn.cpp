#include <rules/Turn.h>
#include <sys/stat.h>
