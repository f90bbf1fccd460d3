// Keeps the recorder library non-empty while subsystems are added.
namespace qar {
int RecorderAnchor() { return 0; }
}  // namespace qar
