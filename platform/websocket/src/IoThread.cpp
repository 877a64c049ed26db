#include "IoThread.h"

#include <exception>

#include "Platform/Log/Debug.h"

namespace Platform::WebSocket::Detail {

IoThread::IoThread() : _context(1), _work(boost::asio::make_work_guard(_context)) {
    _thread = std::thread([this] {
        // A handler that throws (only an allocation failure can) is logged and the thread
        // goes on serving the other connections.
        for (;;) {
            try {
                _context.run();
                return;
            } catch (...) {
                Log::Debug::LogException(std::current_exception());
            }
        }
    });
}

IoThread::~IoThread() {
    _work.reset();
    _context.stop();
    _thread.join();
}

}  // namespace Platform::WebSocket::Detail
