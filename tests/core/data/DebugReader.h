/*
 * Lets a test read what the debug library sends, by binding a datagram socket in a temporary
 * directory and naming it in LUMORA_DEBUG_SOCKET. The socket is bound before tracing goes on, and
 * tracing goes off before it is closed.
 */
#pragma once
// A reader on the debug socket, as a developer's viewer would be.
#include "core/data/ZtDebugViewerLib.h"

#include <QStringList>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class DebugReader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("debug.sock");
        qputenv("LUMORA_DEBUG_SOCKET", path.toUtf8());
        fd = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, path.toUtf8().constData(), sizeof(a.sun_path) - 1);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        ztdebug::setTracing(true);
    }
    void TearDown() override {
        ztdebug::setTracing(false);
        close(fd);
        qunsetenv("LUMORA_DEBUG_SOCKET");
    }
    // Drains the queue, one entry per datagram in order of arrival. MSG_DONTWAIT makes recv return
    // -1 on an empty queue, which ends the loop instead of blocking the test.
    QStringList received() {
        QStringList r;
        char buf[8192];
        for (;;) {
            ssize_t n = recv(fd, buf, sizeof(buf), MSG_DONTWAIT);
            if (n < 0) break;
            r << QString::fromUtf8(buf, static_cast<int>(n));
        }
        return r;
    }
    QTemporaryDir dir;
    QString path;
    int fd = -1;
};

