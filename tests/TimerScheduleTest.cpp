#include "WindowTestFixture.h"
