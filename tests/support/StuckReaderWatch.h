#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace kwibo::fixtures {

// Frees a reader stuck in opening one of the FIFOs, by opening its writing
// end after a few seconds, so that such a fault fails the test instead of
// hanging it.
class StuckReaderWatch {
public:
    explicit StuckReaderWatch(std::vector<std::filesystem::path> fifos)
        : thread_([this, fifos] {
              std::unique_lock lock(mutex_);
              if (done_.wait_for(lock, std::chrono::seconds(3), [this] { return finished_; }))
                  return;
              for (const std::filesystem::path& fifo : fifos) {
                  const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      freedAReader_ = true;
                      ::close(fd);
                  }
              }
          })
    {
    }

    // Whether a reader had to be freed.
    bool finish()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
        return freedAReader_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool freedAReader_ = false;
    std::thread thread_;
};

}  // namespace kwibo::fixtures
