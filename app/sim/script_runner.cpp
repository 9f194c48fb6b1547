// the script runner lands here
