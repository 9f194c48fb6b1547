/*
 * Serves reads from a map loaded once at construction and records each real change twice: in cache
 * for later reads and in pending for the backend. Flush sends pending as one batch and clears it
 * only on success, so a failed save can be retried with newer changes merged in. Cache is never
 * rolled back when a save fails.
 */
#include "engine/prefs/prefs.h"

#include <cstdint>
#include <cstring>

#include "engine/core/assert.h"
#include "engine/core/log.h"

namespace eng {
namespace {
uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);  // the web build's libc++ has no std::bit_cast
  return bits;
}

// Bitwise for floats, so -0 replaces 0 and a NaN is not written every frame.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa && fb) return Bits(*fa) == Bits(*fb);
  // Variants holding different types compare unequal, so int 1 over float 1.0 counts as a change.
  return a == b;
}
}  // namespace

Prefs::Prefs(std::unique_ptr<PrefBackend> backend) : backend(std::move(backend)) {
  ENG_ASSERT(this->backend != nullptr);
  cache = this->backend->LoadAll();
}

Prefs::~Prefs() {
  // Must precede Close, after which the backend refuses commits.
  if (Dirty()) Flush();
  backend->Close();
}

template <typename T>
T Prefs::Get(const std::string& key, const T& def) const {
  auto it = cache.find(key);
  if (it == cache.end()) return def;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : def;
}

int32_t Prefs::GetInt(const std::string& key, int32_t def) const { return Get(key, def); }
float Prefs::GetFloat(const std::string& key, float def) const { return Get(key, def); }
std::string Prefs::GetString(const std::string& key, const std::string& def) const { return Get(key, def); }

void Prefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Prefs::Set(const std::string& key, PrefValue value) {
  auto it = cache.find(key);
  // Game code may set the same value every frame; that must not cost a write.
  if (it != cache.end() && SameValue(it->second, value)) return;
  cache.insert_or_assign(key, value);
  // Replaces any earlier change to the key, a delete included: setting 1, 2, 3 between flushes
  // sends only 3.
  pending.insert_or_assign(key, std::move(value));
}

bool Prefs::HasKey(const std::string& key) const { return cache.count(key) != 0; }

void Prefs::DeleteKey(const std::string& key) {
  // An absent key queues nothing. A key set and deleted between flushes still queues a delete,
  // which does no harm if the store never had it.
  if (cache.erase(key) == 0) return;
  pending.insert_or_assign(key, std::nullopt);
}

void Prefs::DeleteAll() {
  // Keys deleted earlier are no longer in cache, but their deletes are already pending.
  for (const auto& [key, value] : cache) pending.insert_or_assign(key, std::nullopt);
  cache.clear();
}

bool Prefs::Save() { return Flush(); }

bool Prefs::Flush() {
  if (pending.empty()) return true;
  if (!backend->Commit(PendingBatch())) {
    // Three failures followed by a success log one error and one recovery message.
    if (!lastFlushFailed)
      Log::Error("Prefs: could not save " + std::to_string(pending.size()) +
                 " changed preferences; keeping them to retry at the next flush");
    lastFlushFailed = true;
    return false;
  }
  if (lastFlushFailed) Log::Info("Prefs: saving works again");
  lastFlushFailed = false;
  pending.clear();
  return true;
}

// Each key occurs once, so the batch's order doesn't affect the result.
std::vector<PrefChange> Prefs::PendingBatch() const {
  std::vector<PrefChange> batch;
  batch.reserve(pending.size());
  for (const auto& [key, value] : pending) batch.push_back({key, value});
  return batch;
}

bool Prefs::Dirty() const { return !pending.empty(); }

const std::map<std::string, PrefValue>& Prefs::All() const { return cache; }

}  // namespace eng
