// A run of N steps counted towards a cap on the total since the last clear: the
// experiments that toss, roll or drop "N at a time, at most 10,000 in all" share it.
#pragma once

namespace qx {

class RunCounter {
  public:
    explicit RunCounter(int cap) : cap_(cap) {}

    // A new run of `length` steps; refused (false) when the total is already at the cap.
    bool start(int length) {
        if (total_ >= cap_) return false;
        length_ = length;
        done_ = 0;
        running_ = true;
        return true;
    }
    void stop() { running_ = false; }
    // Counts one step; the run ends itself after its last step or at the cap. Returns
    // false (and counts nothing) when no run is going.
    bool step() {
        if (!running_) return false;
        ++done_;
        ++total_;
        if (done_ >= length_ || total_ >= cap_) running_ = false;
        return true;
    }
    // Counts one step towards the total outside any run (a single toss asked for by
    // hand); refused (false) at the cap. A run in progress is not advanced.
    bool countOne() {
        if (total_ >= cap_) return false;
        ++total_;
        return true;
    }
    void clear() {
        total_ = 0;
        done_ = 0;
        running_ = false;
    }

    bool running() const { return running_; }
    bool atCap() const { return total_ >= cap_; }
    int total() const { return total_; }   // steps since the last clear
    int done() const { return done_; }     // steps of the current (or last) run
    int length() const { return length_; } // steps the current run was asked for
    int cap() const { return cap_; }

  private:
    int cap_;
    int total_ = 0;
    int done_ = 0;
    int length_ = 0;
    bool running_ = false;
};

} // namespace qx
