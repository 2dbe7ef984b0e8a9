/*
 * Tests how the program's desktop launcher is built and written. ExecArgument quotes and escapes
 * the program path for the Exec key, and DesktopEntryText applies the desktop-entry string escapes
 * on top of that. CreateDesktopShortcut writes Lumivar.desktop and an icon under XDG_DATA_HOME. It
 * writes nothing if the program sits on the desktop, the desktop folder is missing, or something
 * already holds the link's name. A fixture gives each test a temporary home with an empty Desktop
 * folder.
 */
#include "launcher/DesktopEntry.h"
#include "launcher/DesktopShortcut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntry, ExecArgumentIsQuotedAndEscaped)
{
    const struct {
        QString path;
        QString argument;
    } cases[] = {
        {QStringLiteral("/opt/lumivar/lumivar"), QStringLiteral(R"("/opt/lumivar/lumivar")")},
        {QStringLiteral("/home/a b/lumivar"), QStringLiteral(R"("/home/a b/lumivar")")},
        {QStringLiteral("/x/100%/l"), QStringLiteral(R"("/x/100%%/l")")},
        {QStringLiteral(R"(/x/"q"/$v/`b`/c\d)"), QStringLiteral(R"("/x/\"q\"/\$v/\`b\`/c\\d")")},
        {QStringLiteral("/home/用户/游戏/lumivar"), QStringLiteral(R"("/home/用户/游戏/lumivar")")},
    };
    // Each case shows one rule: the whole path goes in double quotes and a percent sign is
    // doubled. Double quote, dollar, backquote and backslash each get a backslash before them,
    // while spaces and non-ASCII characters pass unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(ExecArgument(c.path), c.argument) << c.path.toStdString();
}

TEST(DesktopEntry, StringEscapesApplyAfterQuoting)
{
    // A literal backslash in a quoted argument takes four in the file.
    const QByteArray text = DesktopEntryText(QStringLiteral(R"(/a\b)"), QStringLiteral("Lumivar"),
        QStringLiteral("line\nbreak"), QStringLiteral("/icons/lumivar.png"));
    // ExecArgument turns the one backslash into two, and the entry's string escaping then doubles
    // each of those, giving four. A newline in the comment becomes the two characters backslash
    // and n.
    EXPECT_TRUE(text.contains(R"(Exec="/a\\\\b")" "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Comment=line\\nbreak\n")) << text.toStdString();
}

class DesktopShortcutFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The temporary directory is removed along with the fixture, so every test starts from an
        // empty desktop.
        ASSERT_TRUE(m_home.isValid());
        m_desktop = m_home.filePath(QStringLiteral("Desktop"));
        ASSERT_TRUE(QDir().mkpath(m_desktop));
        // Pointing XDG_DATA_HOME into the temporary home keeps the written icon inside it; the
        // first test looks for it under .local/share/icons there.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".local/share"))));
    }

    QString LinkPath() const { return m_desktop + QStringLiteral("/Lumivar.desktop"); }

    DesktopShortcut Shortcut() const
    {
        // Spaces, a percent sign and a dollar in the program's path all need care in Exec.
        return {m_home.filePath(QStringLiteral("my games/100% $fun/lumivar")), QStringLiteral("Lumivar game micro client"),
            QStringLiteral("Lumivar")};
    }

    QTemporaryDir m_home;
    QString m_desktop;
};

TEST_F(DesktopShortcutFile, WrittenFileIsAValidExecutableLauncher)
{
    EXPECT_EQ(CreateDesktopShortcut(Shortcut(), m_desktop), ShortcutDecision::Write);
    ASSERT_TRUE(QFileInfo::exists(LinkPath()));
    // The written launcher must carry the execute bit for others.
    EXPECT_TRUE(QFileInfo(LinkPath()).permissions().testFlag(QFile::ExeOther));

    QFile file(LinkPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QString icon = m_home.filePath(QStringLiteral(".local/share/icons/hicolor/256x256/apps/lumivar.png"));
    EXPECT_TRUE(text.contains(QStringLiteral("\nName=Lumivar\n")));
    // In the file the percent stays doubled, and the backslash before the dollar is itself
    // escaped, so the dollar appears after two backslashes.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"") + m_home.path() + QStringLiteral("/my games/100%% \\\\$fun/lumivar\"\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nIcon=") + icon + QLatin1Char('\n')));
    // The icon must be a readable image, not just a path named in the entry.
    EXPECT_FALSE(QImage(icon).isNull());

#ifdef DESKTOP_FILE_VALIDATE
    // When the build defines the validator's path, the tool must finish within 30 seconds, exit
    // with 0 and print nothing. Otherwise the test is reported as skipped after the checks above
    // have run.
    QProcess validate;
    validate.start(QStringLiteral(DESKTOP_FILE_VALIDATE), {LinkPath()});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0);
    EXPECT_EQ(validate.readAll().toStdString(), "");
#else
    GTEST_SKIP() << "desktop-file-validate is not installed";
#endif
}

TEST_F(DesktopShortcutFile, ExistingFileIsLeftByteForByte)
{
    QFile existing(LinkPath());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    const QByteArray bytes("[Desktop Entry]\nType=Link\nURL=http://example.com/\nName=mine\n");
    existing.write(bytes);
    existing.close();
    // Owner-only read and write permissions let the test confirm that the existing file's mode is
    // left as it was.
    ASSERT_TRUE(existing.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

    EXPECT_EQ(CreateDesktopShortcut(Shortcut(), m_desktop), ShortcutDecision::LinkExists);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), bytes);
    // The user bits are left out of the comparison, so the check is on the file's own mode rather
    // than on what the running user may do.
    const QFileDevice::Permissions ownerGroupOther(0x7077);
    EXPECT_EQ(existing.permissions() & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(DesktopShortcutFile, DanglingSymbolicLinkCountsAsExisting)
{
    // The link points at a path that does not exist, so checking the target alone would find
    // nothing; the name must still count as taken.
    ASSERT_TRUE(QFile::link(m_home.filePath(QStringLiteral("nowhere")), LinkPath()));
    EXPECT_EQ(CreateDesktopShortcut(Shortcut(), m_desktop), ShortcutDecision::LinkExists);
    // Nothing was written through the link, so its target was never created.
    EXPECT_FALSE(QFileInfo::exists(m_home.filePath(QStringLiteral("nowhere"))));
}

TEST_F(DesktopShortcutFile, ProgramOnTheDesktopOrMissingDesktopWritesNothing)
{
    DesktopShortcut onDesktop = Shortcut();
    onDesktop.target = m_desktop + QStringLiteral("/lumivar");
    // A program lying directly in the desktop folder gets no launcher next to it.
    EXPECT_EQ(CreateDesktopShortcut(onDesktop, m_desktop), ShortcutDecision::ProgramLiesOnDesktop);
    const QString missing = m_home.filePath(QStringLiteral("NoDesktop"));
    EXPECT_EQ(CreateDesktopShortcut(Shortcut(), missing), ShortcutDecision::NoDesktopFolder);
    EXPECT_FALSE(QFileInfo::exists(missing));
    // System entries are listed too, so a broken link or other special file left behind would show
    // up here.
    EXPECT_EQ(QDir(m_desktop).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
}

}  // namespace
