// SPDX-License-Identifier: MIT
// The picture tests, with Qt's image plugins as installed, or with its SVG
// image plugin kept out (TESSORIN_WITHOUT_SVG_PLUGIN set): every answer is
// to be the same both ways. Fonts, for an SVG's text, come with a platform.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt's own plugin folder is kept out; every plugin but the SVG image
    // one is linked into a folder of the test's own.
    QTemporaryDir plugins;
    const bool withoutSvg = qEnvironmentVariableIsSet("TESSORIN_WITHOUT_SVG_PLUGIN");
    if (withoutSvg) {
        const QDir system(QLibraryInfo::path(QLibraryInfo::PluginsPath));
        for (const QString& kind : system.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir(plugins.path()).mkpath(kind);
            for (const QFileInfo& plugin : QDir(system.filePath(kind)).entryInfoList(QDir::Files))
                if (kind != QLatin1String("imageformats") || !plugin.fileName().contains(QLatin1String("svg")))
                    QFile::link(plugin.absoluteFilePath(), plugins.filePath(kind + u'/' + plugin.fileName()));
        }
        QCoreApplication::setLibraryPaths({plugins.path()});
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool svgPlugin = QImageReader::supportedImageFormats().contains("svg");
    if (withoutSvg && svgPlugin) {
        std::fprintf(stderr, "Qt's SVG image plugin is still seen\n");
        return 1;
    }
    std::printf("Qt's SVG image plugin: %s\n", svgPlugin ? "seen" : "not seen");
    return RUN_ALL_TESTS();
}
