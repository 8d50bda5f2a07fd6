#include "tests/support.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include "platform/fonts.h"
#include "platform/notice.h"
#include "screens/form1.h"

void GameDirTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    oldDir_ = QDir::currentPath();
    QDir(dir_.path()).mkdir(QStringLiteral("deta"));
    QDir(dir_.path()).mkdir(QStringLiteral("mondai"));
    QDir::setCurrent(dir_.path());
}

void GameDirTest::TearDown() { QDir::setCurrent(oldDir_); }

void GameDirTest::writeFile(const QString& relative, const QByteArray& bytes) const {
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray GameDirTest::readFile(const QString& relative) const {
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void FormTest::SetUp() {
    GameDirTest::SetUp();
    form = std::make_unique<Form1>();
}

void FormTest::TearDown() {
    form.reset();
    GameDirTest::TearDown();
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    platform::setNoticeHook([](platform::NoticeKind kind, const QString& text) {
        if (kind == platform::NoticeKind::Fatal) throw FatalSeen(text);
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
