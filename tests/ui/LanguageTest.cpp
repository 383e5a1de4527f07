// SPDX-License-Identifier: MIT
// The window in German and in French: every text it shows comes from the
// catalogue, English stays where no catalogue is, and every caption still
// fits its control.
#include "FormFixture.h"
#include "Language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QXmlStreamReader>

#include <map>
#include <set>

using namespace tessorin;

namespace {

// What the window shows, by control and kind of text.
using Texts = std::map<QString, QString>;

// A catalogue as the translators wrote it, read here on its own: source
// text to its translations (one text may have another in each context).
std::map<QString, std::set<QString>> ReadCatalogue(const QString& language)
{
    QFile file(QStringLiteral(TESSORIN_CATALOGUES_SOURCE "/tessorin_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::map<QString, std::set<QString>> catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            catalogue[source].insert(xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return catalogue;
}

struct LanguageCase {
    const char* locale;
    const char* catalogue;  // nullptr: none, so English throughout
    const char* rejected;   // the message for a paste of 56 bytes
    const char* illegal;    // and for one with a bad 55th byte
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.locale; }

class LanguageTest : public FormTest, public testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override
    {
        // The English window first, for the texts to compare.
        FormTest::SetUp();
        english_ = Shown();
        TearDown();
        QLocale::setDefault(QLocale(QLatin1String(GetParam().locale)));
        language_ = std::make_unique<Translations>();
        FormTest::SetUp();
    }

    void TearDown() override
    {
        FormTest::TearDown();
        language_.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Every text of the window and its controls that a user sees or hears.
    Texts Shown() const
    {
        Texts texts{{QStringLiteral("window title"), form->windowTitle()}};
        const auto put = [&texts](const QString& where, const QString& text) {
            if (!text.isEmpty())
                texts[where] = text;
        };
        const auto putAll = [&put](const QString& name, const QWidget* control) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(control))
                put(name + " caption", button->text());
            if (const auto* box = qobject_cast<const QGroupBox*>(control))
                put(name + " title", box->title());
            if (const auto* label = qobject_cast<const QLabel*>(control))
                put(name + " caption", label->text());
            put(name + " tooltip", control->toolTip());
            put(name + " accessible name", control->accessibleName());
            put(name + " accessible description", control->accessibleDescription());
        };
        for (QWidget* control : form->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
                putAll(name, control);
        }
        // The menus, and each command's text and hint.
        int menus = 0;
        for (const QMenu* menu : ui->MenuBar()->findChildren<QMenu*>())
            put(QStringLiteral("menu %1").arg(menus++), menu->title());
        for (const QAction* action : form->findChildren<QAction*>()) {
            if (action->objectName().startsWith(QLatin1String("action"))) {
                put(action->objectName() + " text", action->text());
                put(action->objectName() + " tooltip", action->toolTip());
            }
        }
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(ui->Zoom());
        if (grid && grid->childCount() > 20)
            put(QStringLiteral("cell 20"), grid->child(20)->text(QAccessible::Name));
        // The fit dialog, for a picture of another size.
        QImage picture(36, 20, QImage::Format_RGB32);
        picture.fill(Qt::white);
        FitDialog fit(FittedPicture::From(picture), form.get());
        put(QStringLiteral("fit title"), fit.windowTitle());
        // Ours, by their place among the dialog's controls; OK and Cancel are
        // Qt's, and "OK" in German too.
        int index = 0;
        for (QWidget* control : fit.findChildren<QWidget*>()) {
            if (qobject_cast<QDialogButtonBox*>(control->parentWidget()))
                continue;
            putAll(QStringLiteral("fit control %1").arg(index++), control);
        }
        return texts;
    }

    // The messages for a paste of 56 bytes and one with a bad byte, and the
    // question before closing.
    std::tuple<QString, QString, QString> Asked()
    {
        messages.clear();
        questions.clear();
        ui->PasteTag(std::string(56, '.'));
        ui->PasteTag(std::string(54, '.') + "!");
        QTest::mouseClick(ui->Invert(), Qt::LeftButton);
        answer = SaveChoice::Cancel;
        form->close();
        return {messages.value(0), messages.value(1), questions.value(0)};
    }

    Texts english_;
    std::unique_ptr<Translations> language_;
};

TEST_P(LanguageTest, EveryTextComesFromTheCatalogue)
{
    const Texts shown = Shown();
    ASSERT_EQ(shown.size(), english_.size());
    const auto [message, illegal, question] = Asked();
    if (!GetParam().catalogue) {
        EXPECT_FALSE(language_->Installed());
        EXPECT_EQ(shown, english_);
        EXPECT_EQ(message, "ERROR: Glyph tag not equal to 55 bytes (56)");
        EXPECT_EQ(illegal, "ERROR: Illegal character at position 55");
        EXPECT_EQ(question, "Save changes to the glyph before closing?");
        // Nor do Qt's own dialogs change language.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "Save As");
        return;
    }
    ASSERT_TRUE(language_->Installed());
    const auto catalogue = ReadCatalogue(QLatin1String(GetParam().catalogue));
    for (const auto& [where, english] : english_) {
        const QString text = shown.at(where);
        EXPECT_NE(text, english) << where.toStdString() << " is still in English";
        // A whole text from the catalogue is its translation there; texts
        // built of several (a hint with its key) only differ.
        if (const auto found = catalogue.find(english); found != catalogue.end()) {
            EXPECT_TRUE(found->second.count(text)) << where.toStdString() << ": " << text.toStdString();
        }
    }
    EXPECT_EQ(message, QString::fromUtf8(GetParam().rejected));
    EXPECT_EQ(illegal, QString::fromUtf8(GetParam().illegal));
    EXPECT_EQ(question, *catalogue.at("Save changes to the glyph before closing?").begin());
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Save As"), "Save As") << "Qt's own catalogue";
}

// No caption is wider than its control, and no two controls overlap.
TEST_P(LanguageTest, EveryCaptionFits)
{
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const std::string name = control->objectName().toStdString();
        if (auto* button = qobject_cast<QPushButton*>(control); button && !button->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int width = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
            EXPECT_LE(width, room.width()) << name << ": " << button->text().toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << name;
        }
        if (auto* box = qobject_cast<QGroupBox*>(control); box && !box->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            EXPECT_LE(title.right(), box->rect().right()) << name << ": " << box->title().toStdString();
            EXPECT_GE(title.width(), box->fontMetrics().horizontalAdvance(box->title())) << name;
        }
    }
    for (QWidget* parent : {ui->Controls(), static_cast<QWidget*>(ui->FcolGroup())}) {
        const QList<QWidget*> siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < siblings.size(); ++i)
            for (qsizetype j = i + 1; j < siblings.size(); ++j)
                if (!siblings[i]->objectName().isEmpty() && !siblings[j]->objectName().isEmpty()) {
                    EXPECT_FALSE(siblings[i]->geometry().intersects(siblings[j]->geometry()))
                        << siblings[i]->objectName().toStdString() << " and " << siblings[j]->objectName().toStdString();
                }
    }
}

INSTANTIATE_TEST_SUITE_P(, LanguageTest,
                         testing::Values(LanguageCase{"de_DE", "de", "ERROR: Glyph-Tag ist nicht 55 Bytes lang (56)",
                                                      "ERROR: Ungültiges Zeichen an Position 55"},
                                         LanguageCase{"fr_FR", "fr", "ERROR: Le tag de glyphe ne fait pas 55 octets (56)",
                                                      "ERROR: Caractère interdit à la position 55"},
                                         LanguageCase{"es_ES", nullptr, nullptr, nullptr},
                                         LanguageCase{"en_GB", nullptr, nullptr, nullptr}),
                         [](const auto& info) { return std::string(info.param.locale); });

} // namespace
