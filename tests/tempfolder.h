#pragma once

// A temporary folder for the tests that make names Qt cannot decode (bytes
// that are no UTF-8): QTemporaryDir cannot name those to remove them and
// would leave the folder behind; the file system can.

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

namespace civ::test {

class TemporaryFolder : public QTemporaryDir {
public:
    using QTemporaryDir::QTemporaryDir;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        if (isValid()) {
            std::error_code ec;
#ifdef _WIN32
            std::filesystem::remove_all(path().toStdWString(), ec);
#else
            std::filesystem::remove_all(QFile::encodeName(path()).toStdString(), ec);
#endif
        }
    }
};

} // namespace civ::test
