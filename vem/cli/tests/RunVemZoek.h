#pragma once

// vem-zoek run as a user runs it: its exit code and both outputs.

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

struct Outcome {
    int exitCode = -1;
    QByteArray uit;
    QByteArray fout;
};

inline Outcome VemZoek(const QStringList& argumenten, const QByteArray& invoer = {}) {
    QProcess proces;
    proces.start(VEM_ZOEK_EXE, argumenten);
    proces.write(invoer);
    proces.closeWriteChannel();
    if (!proces.waitForFinished(120000))
        ADD_FAILURE() << "vem-zoek did not finish: " << argumenten.join(' ').toStdString();
    return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
            proces.readAllStandardOutput(), proces.readAllStandardError()};
}

inline Outcome VemZoekOnSample(QStringList argumenten, const QByteArray& invoer = {}) {
    argumenten.prepend(VEM_SAMPLE_DIR);
    // Prepended last to stand first: {"x"} becomes {"--map", folder, "x"}.
    argumenten.prepend("--map");
    return VemZoek(argumenten, invoer);
}
