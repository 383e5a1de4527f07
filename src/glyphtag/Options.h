// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glyphtag {

// An argument as the system gave it: its bytes open files, and are shown
// escaped (Shown).
struct Arg {
    QByteArray raw;
    bool operator==(const char* s) const { return raw == s; }
};

std::vector<Arg> ArgsOf(int argc, char** argv);

// Options of one command: "--name value", "--name=value", "-o value", flags,
// "--" ending them; anything else starting with '-' but "-" is a usage error.
struct Parsed {
    std::vector<Arg> operands;
    std::map<std::string, Arg> values;
    std::vector<std::string> flags;
    std::optional<QString> error;
    bool Has(const char* flag) const;
};

Parsed Parse(const std::vector<Arg>& args, const std::vector<std::string>& valued, const std::vector<std::string>& flags);

// The option's whole number in low..high, `fallback` when it is not given;
// digits only, so ' 5' and '5x' are both refused with `error`.
std::optional<int> Number(const Parsed& p, const char* name, int fallback, int low, int high, QString* error);

} // namespace glyphtag
