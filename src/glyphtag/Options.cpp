// SPDX-License-Identifier: MIT
#include "Options.h"

#include "Output.h"

#include <algorithm>

namespace glyphtag {

// Sorts the raw command-line bytes into operands, valued options and flags, and reads whole
// numbers out of the values. ArgsOf drops the program name, Parse sorts the rest by the names its
// caller passes and stops at the first mistake, and Number checks one stored value against its
// range. Callers look at the error of Parse first, since whatever was gathered before the mistake
// stays in the result.
std::vector<Arg> ArgsOf(int argc, char** argv)
{
    std::vector<Arg> args;
    for (int i = 1; i < argc; ++i)
        args.push_back({QByteArray(argv[i])});
    return args;
}

bool Parsed::Has(const char* flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }

Parsed Parse(const std::vector<Arg>& args, const std::vector<std::string>& valued, const std::vector<std::string>& flags)
{
    Parsed p;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Arg& a = args[i];
        if (!options || a.raw == "-" || !a.raw.startsWith('-')) {
            p.operands.push_back(a);
            continue;
        }
        if (a.raw == "--") {
            options = false;
            continue;
        }
        QByteArray name = a.raw;
        std::optional<Arg> value;
        // Only long names are split, at their first '=': --scale=4 gives --scale and 4, while -o=x
        // stays whole and is refused as unknown.
        if (const qsizetype eq = name.indexOf('='); name.startsWith("--") && eq >= 0) {
            const QByteArray raw = name.mid(eq + 1);
            value = Arg{raw};
            name.truncate(eq);
        }
        if (name == "-o")
            name = "--output";
        if (name == "-0")
            name = "--null";
        const std::string key = name.toStdString();
        if (std::find(valued.begin(), valued.end(), key) != valued.end()) {
            if (!value) {
                if (i + 1 >= args.size()) {
                    p.error = QStringLiteral("option '%1' needs a value").arg(QString::fromStdString(key));
                    return p;
                }
                // The next argument is taken whatever it looks like, even one starting with '-';
                // the step of i keeps it from being parsed again.
                value = args[++i];
            }
            // An option given twice keeps its last value.
            p.values[key] = *value;
        } else if (!value && std::find(flags.begin(), flags.end(), key) != flags.end()) {
            // A flag with a value, such as --grid=1, is not matched here and ends as an unknown
            // option.
            p.flags.push_back(key);
        } else {
            p.error = QStringLiteral("unknown option '%1'").arg(Shown(a.raw));
            return p;
        }
    }
    return p;
}

std::optional<int> Number(const Parsed& p, const char* name, int fallback, int low, int high, QString* error)
{
    const auto it = p.values.find(name);
    if (it == p.values.end())
        return fallback;
    const QByteArray& digits = it->second.raw;
    // Nine digits fit an int, so toInt cannot overflow; the empty value needs its own test, since
    // all_of is true of nothing.
    bool ok = !digits.isEmpty() && digits.size() <= 9 &&
              std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int n = ok ? digits.toInt(&ok) : 0;
    if (!ok || n < low || n > high) {
        *error = QStringLiteral("%1 takes a whole number from %2 to %3, not '%4'")
                     .arg(QLatin1String(name))
                     .arg(low)
                     .arg(high)
                     .arg(Shown(digits));
        return std::nullopt;
    }
    return n;
}

} // namespace glyphtag
