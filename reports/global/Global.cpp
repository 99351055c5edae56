#include "Global.h"
