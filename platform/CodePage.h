#pragma once

// The code page conversion lives with the profile reader, which the
// installer shares with the program.
#include "profile/CodePage.h"
