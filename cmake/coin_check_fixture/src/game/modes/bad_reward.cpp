// A hand-made addition over two lines, which wraps and is not logged.
void Pay(int points) {
  PlayerPrefs::SetInt(keys::kTotalPoints, PlayerPrefs::GetInt(keys::kTotalPoints) + points);
}
