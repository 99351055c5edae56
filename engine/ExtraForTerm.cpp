#include "AllDebt.h"
