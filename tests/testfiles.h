#pragma once

// Whole files in and out, for the tests' fixtures and checks.

#include "civfile/civformat.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace civ::test {

// A .civ file's bytes; empty when the name cannot be encoded.
inline QByteArray CivBytes(const char* name, const std::vector<std::int32_t>& ids) {
    const auto bytes = civfile::EncodeCivFile(name, ids);
    return bytes
               ? QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()))
               : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Empty when the file cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifndef _WIN32
// What can stand where a file is expected, made at `path`; false where it
// cannot be made here (a device node takes root), and the caller skips it.
enum class Node { Fifo, Device, Folder };

inline bool MakeNode(const QString& path, Node node) {
    const QByteArray name = QFile::encodeName(path);
    switch (node) {
    case Node::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case Node::Device: // the numbers of /dev/null
        return ::geteuid() == 0 && ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Node::Folder:
        return ::mkdir(name.constData(), 0700) == 0;
    }
    return false;
}

// What stands at `path` itself, a link not followed.
inline QString NodeKind(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return QStringLiteral("nothing");
    }
    return S_ISREG(st.st_mode)    ? QStringLiteral("file")
           : S_ISLNK(st.st_mode)  ? QStringLiteral("link")
           : S_ISFIFO(st.st_mode) ? QStringLiteral("fifo")
           : S_ISCHR(st.st_mode)  ? QStringLiteral("device")
           : S_ISDIR(st.st_mode)  ? QStringLiteral("folder")
                                  : QStringLiteral("other");
}
#endif

} // namespace civ::test
