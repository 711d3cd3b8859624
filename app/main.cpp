#include "platform/core/console.hpp"

int main() {
  platform::Console::Log("Bramblet");
  return 0;
}
