#pragma once
// Game time (scaled), real time (virtual in the headless loop) and the fixed physics step.
#include <cstdint>

namespace engine {

class Clock {
public:
    // Scaled frame time; the fixed step inside a physics step.
    double frameDt() const { return inStep_ ? fixedStep_ : frameDt_; }
    double unscaledDt() const { return unscaledDt_; }
    // Scaled seconds since start; the step's own time inside a physics step.
    double gameTime() const { return inStep_ ? fixedTime_ : gameTime_; }
    double realTime() const { return realTime_; }
    double timeScale() const { return pendingScale_; }
    // Takes effect at the next frame's clock advance.
    void setTimeScale(double s) { pendingScale_ = s < 0 ? 0 : s; }
    double fixedStep() const { return fixedStep_; }
    void setFixedStep(double s) { fixedStep_ = s > 0 ? s : 0.02; }
    int maxStepsPerFrame() const { return maxSteps_; }
    void setMaxStepsPerFrame(int n) { maxSteps_ = n < 1 ? 1 : n; }
    bool inPhysicsStep() const { return inStep_; }
    uint64_t frameCount() const { return frame_; }
    uint64_t stepCount() const { return step_; }
    double fixedTime() const { return fixedTime_; }

    // The loop's side.
    void advance(double realDt) {
        ++frame_;
        scale_ = pendingScale_;
        unscaledDt_ = realDt;
        realTime_ += realDt;
        frameDt_ = realDt * scale_;
        gameTime_ += frameDt_;
        accumulator_ += frameDt_;
    }
    // True while another physics step is due this frame.
    bool beginStep() {
        if (accumulator_ < fixedStep_ - 1e-9) return false;
        accumulator_ -= fixedStep_;
        fixedTime_ += fixedStep_;
        ++step_;
        inStep_ = true;
        return true;
    }
    void endStep() { inStep_ = false; }
    // Drops the steps the frame could not run, not the time: the step clock catches up with game time,
    // so waits scheduled inside later steps count from the frame's game time.
    double dropBacklog() {
        double dropped = accumulator_;
        accumulator_ = 0;
        fixedTime_ = gameTime_;
        return dropped;
    }
    bool stepDue() const { return accumulator_ >= fixedStep_ - 1e-9; }

private:
    double frameDt_ = 0, unscaledDt_ = 0, gameTime_ = 0, realTime_ = 0;
    double scale_ = 1, pendingScale_ = 1;
    double fixedStep_ = 0.02, fixedTime_ = 0, accumulator_ = 0;
    int maxSteps_ = 10;
    bool inStep_ = false;
    uint64_t frame_ = 0, step_ = 0;
};

} // namespace engine
