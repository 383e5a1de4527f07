// SPDX-License-Identifier: MIT
#pragma once

#include "FitDialog.h"
#include "GlyphTag.h"
#include "WindowControls.h"
#include "MessageBox.h"

#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QMouseEvent>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// Failures show texts as text, not as UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << '{' << texts.join("|").toStdString() << '}'; }

// A shown editor window whose message box only records what it would show.
class FormTest : public testing::Test {
protected:
    void SetUp() override
    {
        previous_ = tessorin::SetMessageHandler([this](const QString& text) { messages.append(text); });
        previousQuestion_ = tessorin::SetQuestionHandler([this](const QString& question) {
            questions.append(question);
            return answer;
        });
        form = std::make_unique<tessorin::TMainForm>();
        ui = std::make_unique<tessorin::WindowControls>(*form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The window starts with the largest cells that fit its screen; the
        // tests work on the layout as drawn, at 12 pixels.
        QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    }

    void TearDown() override
    {
        ui.reset();
        form.reset();
        tessorin::SetMessageHandler(previous_);
        tessorin::SetQuestionHandler(previousQuestion_);
    }

    QString Code() const { return ui->GlyphCode()->text(); }

    // Puts a tag in as a paste would, then the redraw cycle.
    void Decode(const std::string& tag)
    {
        const qsizetype told = messages.size();
        ui->PasteTag(tag);
        ASSERT_EQ(messages.size(), told) << tag;
    }

    static void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

public:
    // A mouse event straight to a control, at a point in its own coordinates.
    static void SendMouse(QWidget* control, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                          QPointF at)
    {
        QMouseEvent event(type, at, at, control->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(control, &event);
    }

    // Does `act` to the next fit dialog once it is up, through its own
    // controls; `act` closes it. One that does not come within 5 s, while
    // the window lasts, is failed.
    void OnFitDialog(std::function<void(tessorin::FitDialog&)> act)
    {
        auto* timer = new QTimer(form.get());
        auto waited = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, waited, act] {
            auto* dialog = qobject_cast<tessorin::FitDialog*>(QApplication::activeModalWidget());
            if (dialog && QTest::qWaitForWindowExposed(dialog))
                act(*dialog);
            else if (++*waited < 500)
                return;
            else
                ADD_FAILURE() << "no fit dialog came";
            timer->deleteLater();
            timer->stop();
        });
        timer->start(10);
    }

protected:
    // Both file dialogs answered by `runner` instead of a person.
    void AnswerDialogs(const tessorin::TFileDialog::Runner& runner)
    {
        ui->OpenDi()->SetRunner(runner);
        ui->SaveDi()->SetRunner(runner);
    }

    static QImage Shot(QWidget* control) { return control->grab().toImage(); }

    // A file of `bytes` in `dir`, by its path.
    static QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Drags `data` in and drops it; true when the window took it.
    bool Drop(QMimeData* data)
    {
        const QPoint at(100, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        delete data;
        return enter.isAccepted() && drop.isAccepted();
    }

    static QMimeData* Files(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls.append(QUrl::fromLocalFile(p));
        data->setUrls(urls);
        return data;
    }

    static QMimeData* Text(const QString& text)
    {
        auto* data = new QMimeData;
        data->setText(text);
        return data;
    }

    std::unique_ptr<tessorin::TMainForm> form;
    std::unique_ptr<tessorin::WindowControls> ui;  // its controls, for the tests' eyes and hands
    QStringList messages;
    QStringList questions;  // asked of the user, answered with `answer`
    tessorin::SaveChoice answer = tessorin::SaveChoice::Cancel;

private:
    tessorin::MessageHandler previous_;
    tessorin::QuestionHandler previousQuestion_;
};
