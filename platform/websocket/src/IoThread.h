#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <thread>

namespace Platform::WebSocket::Detail {

// The socket thread: one io_context run by one thread until the last owner lets go.
// Owned by the factory and by every connection object, never by work on the thread
// itself, so it is never joined from its own thread. Destroying it stops the context:
// operations still pending are dropped with their sessions.
class IoThread {
public:
    IoThread();
    ~IoThread();
    IoThread(const IoThread&) = delete;
    IoThread& operator=(const IoThread&) = delete;

    boost::asio::io_context& Context() { return _context; }

private:
    boost::asio::io_context _context;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> _work;
    std::thread _thread;
};

}  // namespace Platform::WebSocket::Detail
