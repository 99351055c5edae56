#include "PubStrGrid.h"
