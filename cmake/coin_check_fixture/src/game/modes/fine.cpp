// Reading the balance and writing a key of a similar name are fine.
void Read() {
  PlayerPrefs::GetInt(keys::kTotalPoints);
  PlayerPrefs::SetInt(keys::kTotalPointsAdded, 0);
}
