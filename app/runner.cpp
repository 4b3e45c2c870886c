#include "app/runner.h"

namespace app {

int main_entry(int, char**) { return 0; }

}  // namespace app
