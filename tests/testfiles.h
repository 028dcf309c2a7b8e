#pragma once

// Whole files in and out, for the tests' fixtures and checks.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace civ::test {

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

} // namespace civ::test
