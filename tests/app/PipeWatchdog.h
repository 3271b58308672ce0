#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

// A reader that opens a named pipe waits until some program opens it for
// writing. If the test still runs 20 s after this starts, it opens the pipe
// for writing and closes it again, now and then, so that such a wait ends
// (the reader then finds an empty file) and the test can fail instead of
// hanging. stop() tells whether it had to.
class PipeWatchdog
{
public:
    explicit PipeWatchdog(const QString &path) : m_path(QFile::encodeName(path)), m_thread([this] { run(); }) {}
    ~PipeWatchdog() { stop(); }
    bool stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_fired;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(20), [this] { return m_stopped; }))
            return;
        m_fired = true;
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stopped; })) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }

    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    bool m_fired = false;
    std::thread m_thread;
};
