#include <vemkern/VemError.h>
