// The install script's installation read back through the registry and the file system, and
// the generator reproducing the committed sample and artwork.

#include "platform/registry/Registry.h"
#include "tests/sample/SampleFiles.h"
#include "tests/support/RecordArgs.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace sample;
namespace fs = std::filesystem;

namespace {

// Code stays -1 when the program never started, crashed or did not finish in time.
struct Result {
    int Code = -1;
    std::string Errors;
};

// The default environment is the test's own; an empty folder keeps the current working folder.
Result RunProgram(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                  const QString& folder = QString()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty()) {
        process.setWorkingDirectory(folder);
    }
    process.start(program, arguments);
    Result result;
    // The wait is 180000 ms, three minutes; standard error is collected even after a timeout or
    // crash.
    if (process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit) {
        result.Code = process.exitCode();
    }
    result.Errors = process.readAllStandardError().toStdString();
    return result;
}

// Runs scripts/install-sample into folder with the programs this build made.
Result Install(const std::string& folder) {
    QStringList arguments = {QString::fromStdString(SourcePath("scripts/install-sample")),
                             QString::fromStdString(folder)};
#ifdef VARNOK_TEST_PYLORA
    arguments << "--pylora" << VARNOK_TEST_PYLORA << "--qlxrpe" << VARNOK_TEST_QLXRPE;
#else
    arguments << "--without-programs";
#endif
    // RecordArgsProgram is installed as the builder, so a later start can be checked from what it
    // writes.
    arguments << "--pnb" << RecordArgsProgram();
    return RunProgram("python3", arguments);
}

// Points the registry at the installation's file while it lives.
class InstalledRegistry {
public:
    explicit InstalledRegistry(const std::string& folder) {
        // An unset variable is saved as the empty string.
        const char* previous = std::getenv("VARNOK_REGISTRY");
        FPrevious = previous != nullptr ? previous : "";
        setenv("VARNOK_REGISTRY", (folder + "/registry.reg").c_str(), 1);
    }
    // The saved string is always written back with setenv, so a variable that was unset before is
    // left set to an empty value.
    ~InstalledRegistry() { setenv("VARNOK_REGISTRY", FPrevious.c_str(), 1); }
    // Copying is deleted so the restore happens exactly once.
    InstalledRegistry(const InstalledRegistry&) = delete;
    InstalledRegistry& operator=(const InstalledRegistry&) = delete;

    static std::string Read(const std::string& key, const std::string& name) {
        TRegistry registry;
        if (!registry.OpenKeyReadOnly("\\Software\\Varnok\\" + key)) {
            // A missing key yields a readable marker that shows in the failing comparison, instead
            // of comparing an empty string.
            return "<no key " + key + ">";
        }
        return registry.ReadString(name);
    }
    static void Write(const std::string& key, const std::string& name, const std::string& value) {
        TRegistry registry;
        // ASSERT_TRUE in a void helper returns only from Write; the calling test continues.
        ASSERT_TRUE(registry.OpenKey("\\Software\\Varnok\\" + key, true));
        registry.WriteString(name, value);
    }

private:
    std::string FPrevious;
};

bool SameBytes(const std::string& a, const std::string& b) {
    // A missing file fails the test through ReadBytes and reads as "".
    return ReadBytes(a) == ReadBytes(b);
}

} // namespace

// One install is checked through the registry paths, the copied tables, the folder listings, the
// export folders, the links and a start of the builder.
TEST(SampleInstall, LaysOutAnInstallationTheRegistryNames) {
    TempDir temp;
    const std::string root = temp.File("varnok");
    const Result result = Install(root);
    ASSERT_EQ(result.Code, 0) << result.Errors;

    InstalledRegistry registry(root);
    const std::string common = InstalledRegistry::Read("Common Files", "Path");
    const std::string viewer = InstalledRegistry::Read("QLXRPE", "Path");
    EXPECT_EQ(common, root + "/common");
    EXPECT_EQ(viewer, root + "/qlxrpe");
    EXPECT_EQ(InstalledRegistry::Read("QLXPNB", "Path"), root + "/qlxpnb");

    for (const char* table : {"MWAnts.dat", "M_LOM.dat"}) {
        EXPECT_TRUE(SameBytes(common + "/" + table, SamplePath("common/") + table)) << table;
    }
    // The common folder holds a link to the system htmldoc program rather than a copy.
    EXPECT_EQ(fs::read_symlink(common + "/htmldoc"), "/usr/bin/htmldoc");
    const std::string catalogue = root + "/pylora";
    for (const auto& name : FileNames(SamplePath("pylora/Data"))) {
        EXPECT_TRUE(SameBytes(catalogue + "/Data/" + name, SamplePath("pylora/Data/" + name)))
            << name;
    }
    EXPECT_EQ(FileNames(catalogue + "/Images"), FileNames(SamplePath("pylora/Images")));
    EXPECT_EQ(FileNames(viewer + "/NSMAdata"), FileNames(SamplePath("qlxrpe/NSMAdata")));
    EXPECT_TRUE(SameBytes(viewer + "/FileIndx.dat", SamplePath("qlxrpe/FileIndx.dat")));
    // The folders the viewer's export save dialogs start in.
    for (const char* folder : {"JPG", "GIF", "PDF"}) {
        EXPECT_TRUE(fs::is_directory(viewer + "/" + folder)) << folder;
    }
    // The catalogue reads the index the viewer writes into its folder.
    EXPECT_TRUE(fs::is_symlink(catalogue + "/Data/FileIndx.txt"));
    // fs::equivalent follows the link and requires both names to reach the same file.
    EXPECT_TRUE(fs::equivalent(catalogue + "/Data/FileIndx.txt", viewer + "/FileIndx.txt"));

#ifdef VARNOK_TEST_PYLORA
    // Copies, not links: each program takes its own folder for its program folder.
    for (const std::string& program : {catalogue + "/Pylora", viewer + "/QLX_RPE"}) {
        // symlink_status does not follow links, so a regular file here means a copy, and the owner
        // must be able to run it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(program))) << program;
        EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
    }
#endif
    // The stand-in builder records how the catalogue would start it.
    const std::string record = temp.File("record.txt");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VARNOK_RECORD_ARGS", QString::fromStdString(record));
    // The builder is started from its own folder with a model name; the recorded lines must be the
    // canonical folder path and then the argument.
    const Result started =
        RunProgram(QString::fromStdString(root + "/qlxpnb/QLX_PNB"), {"QZT10-47"}, environment,
                   QString::fromStdString(root + "/qlxpnb"));
    EXPECT_EQ(started.Code, 0) << started.Errors;
    EXPECT_EQ(RecordedLines(ReadBytes(record)),
              (std::vector<std::string>{fs::canonical(root + "/qlxpnb").string(), "QZT10-47"}));
}

// A second install resets Common Files Path to its own folder, keeps SourceDir, restores a deleted
// table and leaves a user's saved export in place.
TEST(SampleInstall, InstallingAgainRenewsTheFoldersAndKeepsOtherValues) {
    TempDir temp;
    const std::string root = temp.File("varnok");
    ASSERT_EQ(Install(root).Code, 0);
    {
        InstalledRegistry registry(root);
        InstalledRegistry::Write("QLXRPE", "SourceDir", "/data/patterns");
        InstalledRegistry::Write("Common Files", "Path", "/moved");
    }
    fs::remove(root + "/pylora/Data/Tower.dat");
    temp.Write("varnok/qlxrpe/PDF/5123.pdf", "a saved export");

    const Result again = Install(root);
    ASSERT_EQ(again.Code, 0) << again.Errors;
    InstalledRegistry registry(root);
    EXPECT_EQ(InstalledRegistry::Read("QLXRPE", "SourceDir"), "/data/patterns");
    EXPECT_EQ(InstalledRegistry::Read("Common Files", "Path"), root + "/common");
    EXPECT_TRUE(SameBytes(root + "/pylora/Data/Tower.dat", SamplePath("pylora/Data/Tower.dat")));
    EXPECT_EQ(ReadBytes(root + "/qlxrpe/PDF/5123.pdf"), "a saved export");
}

// The script must fail with its message and leave the unreadable registry file byte for byte.
TEST(SampleInstall, LeavesARegistryFileItCannotReadAsItIs) {
    TempDir temp;
    const std::string root = temp.File("varnok");
    const std::string damaged = "not a registry\n\"Path\"=\"x\"\n";
    temp.Write("varnok/registry.reg", damaged);
    const Result result = Install(root);
    EXPECT_NE(result.Code, 0);
    EXPECT_NE(result.Errors.find("registry.reg is not a registry file"), std::string::npos)
        << result.Errors;
    EXPECT_EQ(ReadBytes(root + "/registry.reg"), damaged);
}

TEST(SampleGenerator, ReproducesTheCommittedSampleAndArtwork) {
    TempDir temp;
    // The generator writes into an empty temporary folder, whose relative paths mirror the source
    // tree's top.
    const Result result =
        RunProgram("python3", {QString::fromStdString(SourcePath("scripts/gen-sample")), "--out",
                               QString::fromStdString(temp.Path())});
    ASSERT_EQ(result.Code, 0) << result.Errors;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
        if (entry.is_regular_file()) {
            const std::string relative = fs::relative(entry.path(), temp.Path()).string();
            // Each generated file must match the committed file at the same relative path.
            EXPECT_TRUE(SameBytes(entry.path().string(), SourcePath(relative)))
                << relative << " differs from what the generator makes";
            ++files;
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(SourcePath("sample"))) {
        if (entry.is_regular_file()) {
            // Paths are taken relative to the source top, so they keep their "sample/" prefix,
            // matching the generator's layout.
            const auto relative = fs::relative(entry.path(), SourcePath(""));
            EXPECT_TRUE(fs::exists(fs::path(temp.Path()) / relative))
                << relative << " is no longer made";
        }
    }
    // Over 300 files must be made, so a generator that writes almost nothing cannot pass.
    EXPECT_GT(files, 300u);
}
