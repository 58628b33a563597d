// The data store with the statistics seeding, as one module for the host's page.
export { DBManager } from '../../../../web/data';
export { seedStatistics } from '../../../../web/stats/testing/seedStatistics';
