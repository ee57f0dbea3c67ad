/*
 * Thin file helpers over QFile and QDir; Write reports failures through gtest assertions, which is
 * why it returns void.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

QByteArray TestFiles::Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestFiles::Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QStringList TestFiles::Entries(const QString& folder)
{
    // The result holds names only, without the folder's path.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
