// The gate itself may write the balance.
void Write() {
  PlayerPrefs::SetInt(keys::kTotalPoints, 1);
}
