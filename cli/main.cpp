#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
  tavoli::cli::Args args(argv + 1, argv + argc);
  return tavoli::cli::runCli(args, std::cout, std::cerr);
}
