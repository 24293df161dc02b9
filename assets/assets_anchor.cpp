// quoravel_assets holds only Qt resources; a library needs one source of its own.
namespace quoravel {
int AssetsAnchor() { return 0; }
}  // namespace quoravel
