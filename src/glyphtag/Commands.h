// SPDX-License-Identifier: MIT
#pragma once

#include "Options.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

namespace glyphtag {

// Each command takes the arguments after its name and gives the exit status.
struct Command {
    const char* name;
    QString (*help)();
    int (*run)(const std::vector<Arg>& args);
    // Draws pictures that may hold text (an SVG's), which needs fonts, and
    // fonts a platform: the one that draws off screen.
    bool drawsText = false;
};

QString CheckHelp();
int Check(const std::vector<Arg>& args);
QString ShowHelp();
int Show(const std::vector<Arg>& args);
QString RenderHelp();
int Render(const std::vector<Arg>& args);
QString SheetHelp();
int Sheet(const std::vector<Arg>& args);
QString FromImageHelp();
int FromImage(const std::vector<Arg>& args);

} // namespace glyphtag
