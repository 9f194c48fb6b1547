/*
 * Passes the arguments after the program name and the standard streams to RunLevelsTool.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "app/levels/levels_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return levels::RunLevelsTool(args, std::cout, std::cerr);
}
