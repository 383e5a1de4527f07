// SPDX-License-Identifier: MIT
#pragma once
// The real glyphtag, run as a user runs it.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

const QString Tool = QStringLiteral(GLYPHTAG_PATH);
const QString Fixtures = QStringLiteral(FIXTURES_DIR);
const QString Red = "kU" + QString(53, '.');

struct ToolRun {
    int status;
    QString out;
    QString err;
};

ToolRun Glyphtag(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NO_COLOR", "1");
    process.setProcessEnvironment(env);
    process.start(Tool, args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}


// The tool through a shell, for what QProcess cannot set up: a closed
// standard output, a cap on file sizes, a locale.
ToolRun Shell(const QString& script, const QStringList& env = {})
{
    QProcess process;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("NO_COLOR", "1");
    e.insert("GLYPHTAG", Tool);
    for (const QString& kv : env)
        e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    process.setProcessEnvironment(e);
    process.start("bash", {"-c", script});
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}


} // namespace
