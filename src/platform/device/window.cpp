#include "platform/engine/loop.h"
