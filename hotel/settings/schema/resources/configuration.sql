/* The configuration database holds no stored logic beyond the key and change-stamp triggers. */
