#pragma once

#include <chrono>
#include <cstdint>

namespace orvex::suite::detail {

// The profile slot of a routine, by its registered name; allocated once per name.
int profileSlot(const char* name);
bool profiling();
void recordCall(int slot, std::chrono::steady_clock::duration spent);
void recordMemoHit(int slot);

// Times one routine call into its slot when profiling is on.
class ProfiledCall {
public:
    explicit ProfiledCall(int slot) : slot_(profiling() ? slot : -1) {
        if (slot_ >= 0) start_ = std::chrono::steady_clock::now();
    }
    ~ProfiledCall() {
        if (slot_ >= 0) recordCall(slot_, std::chrono::steady_clock::now() - start_);
    }
    ProfiledCall(const ProfiledCall&) = delete;
    ProfiledCall& operator=(const ProfiledCall&) = delete;

private:
    int slot_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace orvex::suite::detail
