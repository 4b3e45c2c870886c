// Includes the include check must refuse though each line here is allowed (this file is never
// compiled): the engine header brings in a backend and an outside library, each refused once.
// The game header's own bad lines are refused there and not counted again for this file.
#include "core/backend_includes.h"
#include "platform/leaky.h"
