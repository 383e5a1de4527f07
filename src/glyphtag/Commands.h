// SPDX-License-Identifier: MIT
#pragma once

#include "Options.h"

#include <string>
#include <vector>

namespace glyphtag {

// Each command takes the arguments after its name and gives the exit status.
struct Command {
    const char* name;
    std::string (*help)();
    int (*run)(const std::vector<Arg>& args);
};

std::string CheckHelp();
int Check(const std::vector<Arg>& args);
std::string ShowHelp();
int Show(const std::vector<Arg>& args);
std::string RenderHelp();
int Render(const std::vector<Arg>& args);
std::string SheetHelp();
int Sheet(const std::vector<Arg>& args);
std::string FromImageHelp();
int FromImage(const std::vector<Arg>& args);

} // namespace glyphtag
