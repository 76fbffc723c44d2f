#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace orvex::suite::demo {

// The demo data's one source of chance. Every draw is derived from the raw 64-bit output of
// std::mt19937_64, whose sequence the standard fixes, instead of the <random> distributions,
// whose results differ between standard libraries: the same seed gives the same database
// wherever it is built.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    // Uniform integer in [low, high].
    int between(int low, int high) {
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<int>(engine_() % span);
    }
    std::size_t index(std::size_t size) { return static_cast<std::size_t>(engine_() % size); }
    bool chance(double probability) { return unit() < probability; }

    // Standard normal (Box-Muller; one value per call keeps the stream simple to reason about).
    double normal() {
        const double u = 1.0 - unit();  // (0, 1]
        const double v = unit();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }
    // Positive, skewed to the right: median `median`, spread `sigma` on the log scale.
    double lognormal(double median, double sigma) { return median * std::exp(sigma * normal()); }

    // Number of events of a day whose mean is `mean` (Knuth's product method; the means used
    // here stay far below the range where exp(-mean) underflows, larger ones are split).
    int poisson(double mean) {
        int total = 0;
        while (mean > 30.0) {
            total += poisson(30.0);
            mean -= 30.0;
        }
        const double limit = std::exp(-mean);
        double product = unit();
        while (product > limit) {
            ++total;
            product *= unit();
        }
        return total;
    }

    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[index(items.size())];
    }

private:
    std::mt19937_64 engine_;
};

// Picks indexes with fixed weights in O(log n) (cumulative table).
class WeightedPicker {
public:
    WeightedPicker() = default;
    explicit WeightedPicker(const std::vector<double>& weights) {
        cumulative_.reserve(weights.size());
        double sum = 0;
        for (double w : weights) {
            sum += w;
            cumulative_.push_back(sum);
        }
    }
    bool empty() const { return cumulative_.empty() || cumulative_.back() <= 0; }
    std::size_t pick(Random& random) const {
        const double target = random.unit() * cumulative_.back();
        std::size_t low = 0, high = cumulative_.size() - 1;
        while (low < high) {
            const std::size_t mid = (low + high) / 2;
            if (cumulative_[mid] > target) {
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        return low;
    }

private:
    std::vector<double> cumulative_;
};

// Money is kept in cents: the database holds REAL, but every amount written is a whole number
// of cents so that sums of titles equal their invoices exactly.
inline double money(double value) {
    return std::round(value * 100.0) / 100.0;
}

}  // namespace orvex::suite::demo
