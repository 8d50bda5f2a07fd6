// Shared test helpers: a working directory with the game's folders, a window
// built on it, and fatal errors turned into exceptions a test can catch.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <string>

class Form1;

struct FatalSeen : std::runtime_error {
    explicit FatalSeen(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Runs in a fresh temporary working directory holding deta/ and mondai/.
class GameDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& relative) const { return dir_.filePath(relative); }
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString oldDir_;
};

// Builds the window; its pictures come from the compiled-in assets.
class FormTest : public GameDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<Form1> form;
};

// Counts the paint events of the widgets it is installed on.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};
